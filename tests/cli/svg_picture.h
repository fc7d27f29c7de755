// An SVG picture of the chart read back with libxml2, and the font it names measured with
// FreeType, for the chart tests.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <sstream>
#include <string>
#include <vector>

namespace command_test {

// The SVG read back with libxml2.
class SvgPicture {
 public:
  explicit SvgPicture(const std::string& text)
      : document_(xmlReadMemory(text.data(), static_cast<int>(text.size()), "chart.svg", nullptr,
                                XML_PARSE_NONET)) {}
  ~SvgPicture() {
    if (document_ != nullptr) xmlFreeDoc(document_);
  }
  bool Parsed() const { return document_ != nullptr; }

  // Every element the XPath expression finds, with "s" standing for the SVG namespace.
  std::vector<xmlNode*> Find(const char* expression) const {
    std::vector<xmlNode*> nodes;
    xmlXPathContext* context = xmlXPathNewContext(document_);
    xmlXPathRegisterNs(context, BAD_CAST "s", BAD_CAST "http://www.w3.org/2000/svg");
    xmlXPathObject* result = xmlXPathEvalExpression(BAD_CAST expression, context);
    if (result != nullptr && result->nodesetval != nullptr) {
      for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
        nodes.push_back(result->nodesetval->nodeTab[i]);
      }
    }
    xmlXPathFreeObject(result);
    xmlXPathFreeContext(context);
    return nodes;
  }
  static std::string Attribute(xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, BAD_CAST name);
    std::string text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
  }
  static std::string Content(xmlNode* node) {
    xmlChar* value = xmlNodeGetContent(node);
    std::string text = reinterpret_cast<const char*>(value);
    xmlFree(value);
    return text;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (xmlNode* node : Find("//s:text")) texts.push_back(Content(node));
    return texts;
  }

 private:
  xmlDoc* document_;
};

struct Point {
  double x, y;
};

// "x,y x,y ..." or "Mx,y Lx,y ... Z".
inline std::vector<Point> PointsOf(std::string text) {
  for (char& c : text) {
    if (c == 'M' || c == 'L' || c == 'Z' || c == ',') c = ' ';
  }
  std::istringstream in(text);
  std::vector<Point> points;
  for (Point point{}; in >> point.x >> point.y;) points.push_back(point);
  return points;
}

// Advance widths of UTF-8 text at 12 pixels, measured by FreeType in the font file itself.
class FontRuler {
 public:
  FontRuler() {
    if (FT_Init_FreeType(&library_) != 0) return;
    if (FT_New_Face(library_, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, &face_) != 0) {
      face_ = nullptr;
    }
  }
  ~FontRuler() {
    if (face_ != nullptr) FT_Done_Face(face_);
    FT_Done_FreeType(library_);
  }
  bool Ready() const { return face_ != nullptr; }
  double Width(const std::string& text) const {
    double units = 0;
    for (std::size_t i = 0; i < text.size();) {
      const auto lead = static_cast<unsigned char>(text[i]);
      const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      unsigned long code = length == 1 ? lead : lead & (0x3F >> (length - 1));
      for (int k = 1; k < length; ++k) code = code << 6 | (text[i + k] & 0x3F);
      i += static_cast<std::size_t>(length);
      FT_Load_Char(face_, code, FT_LOAD_NO_SCALE);
      units += static_cast<double>(face_->glyph->advance.x);
    }
    return units * 12 / face_->units_per_EM;
  }
  // How far the font reaches above and below the baseline at 12 pixels.
  double Ascent() const { return face_->ascender * 12.0 / face_->units_per_EM; }
  double Descent() const { return -face_->descender * 12.0 / face_->units_per_EM; }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

}  // namespace command_test
