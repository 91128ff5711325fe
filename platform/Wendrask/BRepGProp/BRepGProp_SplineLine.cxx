#include <BRepGProp_SplineLine.hxx>
