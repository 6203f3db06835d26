#include "app/Runner.h"

namespace chainup {

int RunMain(int, char**) { return 0; }

}  // namespace chainup
