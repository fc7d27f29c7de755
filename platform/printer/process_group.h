// Ending a spooler's process group for good, so that no process of it can act on a job that was
// given up: a shell that dies on SIGTERM may leave a child that ignores it, or one it handed its
// input to, and either would print what it holds once the input ends. Everything here is safe
// in a signal handler, as the planner's own end on a signal needs it too.
#pragma once

#include <sys/types.h>

namespace platform {

// How long a group has to end on SIGTERM before it is killed outright.
constexpr int kGroupGraceMs = 1000;

// Whether any process of the group still runs. A zombie does not: it holds no file any more
// and can do nothing, it only waits for its parent (or for init, slow on some machines).
bool GroupAlive(pid_t group);

// SIGTERM (and SIGCONT, so that a stopped process hears it) to every group given, SIGKILL to
// them kGroupGraceMs later while any process of one still runs, whatever became of its leader;
// returns once none of them runs (a killed process that cannot die at once is given about a
// second more). Leaders are left for their parent to reap.
void EndProcessGroups(const pid_t* groups, int count);

// The groups the program must end before it ends itself (a spooler holding part of a job, or
// one that has the whole job but was not waited for), kept where a signal handler reads them.
// At most kMostTrackedGroups at once: Track returns false when all places are taken.
constexpr int kMostTrackedGroups = 16;
bool TrackGroup(pid_t group);
void ForgetGroup(pid_t group);
// Ends every tracked group and forgets them; also run by exit() once a group was tracked.
void EndTrackedGroups();

}  // namespace platform
