#include "Simctl.h"

int main(int argc, char** argv) { return simctl::Run(std::vector<std::string>(argv + 1, argv + argc)); }
