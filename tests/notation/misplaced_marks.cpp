// A mark given to a record it does not fit must not compile. Built once per CASE: case 0 puts
// every mark where it belongs and compiles; every other case must be refused by the compiler.
#include "core/catalogue/helpers.h"

using namespace quillo;
using namespace quillo::catalogue;

CommandRecord record() {
#if CASE == 0
  return c("Système et disques", "outil", "Fait une chose.", "chose",
           {o("-x", "Option", val("valeur", "v", many + optional) + hidden + group("g")),
            o("-y", "Autre", attached + replaces("cible"))},
           {arg("cible", "Cible", "a", must + many + hidden)}, sudo + mergeLast("-x") + hidden);
#elif CASE == 1  // command and role marks on an option
  return c("Texte", "outil", "", "", {o("-x", "desc", sudo + must + mergeLast("-f"))});
#elif CASE == 2  // a command mark on an option
  return c("Texte", "outil", "", "", {o("-x", "desc", sudo)});
#elif CASE == 3  // a role mark on an option
  return c("Texte", "outil", "", "", {o("-x", "desc", must)});
#elif CASE == 4  // an option mark on a role
  return c("Texte", "outil", "", "", {}, {arg("a", "A", "", attached)});
#elif CASE == 5  // a role mark on a command
  return c("Texte", "outil", "", "", {}, {}, must);
#elif CASE == 6  // a role mark on a value
  return c("Texte", "outil", "", "", {o("-x", "desc", val("v", "", must))});
#elif CASE == 7  // an option mark and a command mark combined
  return c("Texte", "outil", "", "", {}, {}, tail + exact);
#elif CASE == 8  // a category that does not exist
  return c("Systeme et disques", "outil", "", "");
#endif
}

int main() { return record().name.empty() ? 1 : 0; }
