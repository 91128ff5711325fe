/*
 * Three overloads that ignore their arguments and return at once. A caller must test the answer
 * before it reads an output array, which still holds whatever it held before the call.
 */
#include <GeomInt_TheMultiLineToolOfWLApprox.hxx>

Standard_Boolean GeomInt_TheMultiLineToolOfWLApprox::Curvature(const GeomInt_TheMultiLineOfWLApprox&,
                                                               const Standard_Integer, TColgp_Array1OfVec&)
{
  return Standard_False;
}

Standard_Boolean GeomInt_TheMultiLineToolOfWLApprox::Curvature(const GeomInt_TheMultiLineOfWLApprox&,
                                                               const Standard_Integer, TColgp_Array1OfVec2d&)
{
  return Standard_False;
}

Standard_Boolean GeomInt_TheMultiLineToolOfWLApprox::Curvature(const GeomInt_TheMultiLineOfWLApprox&,
                                                               const Standard_Integer, TColgp_Array1OfVec&,
                                                               TColgp_Array1OfVec2d&)
{
  return Standard_False;
}
