#include "content/Registro.h"
int main() { return 0; }
