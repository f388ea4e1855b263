// The best-of entry of the career score page; its button comes with the
// best-of table.

#include "training/best_of_entry.h"

namespace quindaro {

void EnableBestOfEntry(Game& /*g*/) {}

}  // namespace quindaro
