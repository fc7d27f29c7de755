# scdoc opens a paragraph around every heading and ends every indented block with an empty
# one; mandoc's linter warns about each paragraph that holds nothing. This drops the paragraph
# marks that start no text and moves the one closing a block to just after it, where it still
# leaves the blank line between two entries. Reads a whole page, writes it tidied.
{ line[NR] = $0 }
END {
  for (i = 1; i < NR; i++) {
    if (line[i] == ".P" && line[i + 1] == ".RE") { line[i] = ".RE"; line[i + 1] = ".P" }
  }
  previous = ""
  for (i = 1; i <= NR; i++) {
    if (line[i] == ".P" && (previous ~ /^\.(P|TH|SH|SS|RS)( |$)/ || i == NR ||
                            line[i + 1] ~ /^\.(P|RE|SH|SS)( |$)/)) continue
    print line[i]
    if (line[i] !~ /^\.\\"/) previous = line[i]
  }
}
