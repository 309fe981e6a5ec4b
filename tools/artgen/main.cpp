// braxel_artgen: draws every picture the game loads from resources/.
//   braxel_artgen <resource folder> [contact sheet png]
#include <stdio.h>
#include <sys/stat.h>

#include "art.h"
#include "faces.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    printf("usage: braxel_artgen <resource folder> [contact sheet png]\n");
    return 2;
  }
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
