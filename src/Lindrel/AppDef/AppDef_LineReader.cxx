#include <AppDef_LineReader.hxx>
