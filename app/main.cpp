#include "app/Runner.h"

int main(int argc, char** argv) { return chainup::RunMain(argc, argv); }
