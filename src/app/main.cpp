// quillo: explains and builds shell command lines; never runs them.
#include "app/application.h"

int main(int argc, char** argv) { return quillo::app::run(argc, argv); }
