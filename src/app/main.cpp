/*
 * Starts the launch with the command line and exits with its run's code.
 */
#include "app/launch.h"

int main(int argc, char* argv[]) {
  Launch launch(argc, argv);
  return launch.run();
}
