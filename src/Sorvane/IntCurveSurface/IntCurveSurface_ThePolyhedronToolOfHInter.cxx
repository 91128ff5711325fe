#include <IntCurveSurface_ThePolyhedronToolOfHInter.hxx>
