#include <AppDef_TheLeastSquares.hxx>
