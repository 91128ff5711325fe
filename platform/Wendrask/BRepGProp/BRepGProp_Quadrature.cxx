#include <BRepGProp_Quadrature.hxx>
