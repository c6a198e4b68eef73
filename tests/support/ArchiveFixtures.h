#pragma once
// Archives and text files for the file-service tests, made at test time by the real tools.

#include "TestSupport.h"

#include <string>

namespace testsupport
{
// Runs a command line of constant text with the given folder as the current folder, then
// returns to the previous one. True when it exits 0.
inline bool RunIn(const std::string& folder, const char* command)
{
    KeptFolder kept;
    return kept.Enter(folder) && Run(command);
}

// Makes in the folder a mod tree "src" and archives of it:
//   withdirs.zip   by zip, with folder entries
//   nodirs.zip     by zip -D, without folder entries
//   greens.qzmod   withdirs.zip under the other extension
//   py.zip         by Python's zipfile, mixed-case names and one explicit folder entry
// The tree holds data/simulation/events/{b.txt, a.txt, C.TXT, notes.csv, sub/deep.txt},
// data/missions/{m2,m1}/mission.ini and top.txt at the top.
inline bool MakeArchives(const std::string& folder)
{
    WriteFile(folder + "/src/data/simulation/events/b.txt", "bee\n");
    WriteFile(folder + "/src/data/simulation/events/a.txt", "ay\r\nsecond\r\n");
    WriteFile(folder + "/src/data/simulation/events/C.TXT", "sea\n");
    WriteFile(folder + "/src/data/simulation/events/notes.csv", "#n\n");
    WriteFile(folder + "/src/data/simulation/events/sub/deep.txt", "deep\n");
    WriteFile(folder + "/src/data/missions/m2/mission.ini", "[m]\n");
    WriteFile(folder + "/src/data/missions/m1/mission.ini", "[m]\n");
    WriteFile(folder + "/src/top.txt", "top\n");
    return RunIn(folder,
                 "cd src && zip -q -r ../withdirs.zip data top.txt && zip -q -r -D ../nodirs.zip data top.txt"
                 " && cd .. && cp withdirs.zip greens.qzmod") &&
           RunIn(folder, R"(python3 -c "
import zipfile
with zipfile.ZipFile('py.zip', 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('Data/X.csv', 'x,1\n' * 50)
    z.writestr('Data/Simulation/Events/Mixed.TXT', 'mixed\n')
    z.writestr('Data/Missions/Alpha/', '')
    z.writestr('Data/Missions/Alpha/mission.ini', '[m]\n')
    z.writestr('Readme.txt', 'top\n')
")");
}
} // namespace testsupport
