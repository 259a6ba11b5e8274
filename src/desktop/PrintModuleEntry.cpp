// The entry of the module jigsaw-print.so: the printer of Qt Print Support.
#include "PrintModule.h"
#include "QtPrinter.h"

extern "C" __attribute__((visibility("default"))) Printer* JigsawCreatePrinter()
{
    return new QtPrinter();
}
