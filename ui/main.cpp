#include "Programm.h"

int main(int argc, char* argv[]) {
    return Sprechgestalt(argc, argv);
}
