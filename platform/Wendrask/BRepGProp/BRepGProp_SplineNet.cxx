#include <BRepGProp_SplineNet.hxx>
