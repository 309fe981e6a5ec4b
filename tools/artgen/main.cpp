// braxel_artgen: draws every picture the game loads from resources/, or the
// desktop icon of the installed game at every hicolor size.
//   braxel_artgen <resource folder> [contact sheet png]
//   braxel_artgen --icons <folder>      (writes <folder>/NxN/apps/braxel.png)
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include "art.h"
#include "faces.h"

int main(int argc, char** argv) {
  if (argc < 2 || (strcmp(argv[1], "--icons") == 0 && argc != 3)) {
    printf("usage: braxel_artgen <resource folder> [contact sheet png]\n"
           "       braxel_artgen --icons <folder>\n");
    return 2;
  }
  if (strcmp(argv[1], "--icons") == 0)
    return open_faces() && make_app_icons(argv[2]) ? 0 : 1;
  const char* dir = argv[1];
  mkdir(dir, 0755);
  if (!open_faces())
    return 1;
  if (!make_all_sheets(dir))
    return 1;
  if (argc > 2 && !write_contact_sheet(argv[2]))
    return 1;
  return 0;
}
