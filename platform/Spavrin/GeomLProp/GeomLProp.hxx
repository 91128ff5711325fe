// Package functions of the local properties: continuity at the junction of
// two curves.
#ifndef GeomLProp_HeaderFile
#define GeomLProp_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <Geom_Curve.hxx>

class GeomLProp
{
public:
  DEFINE_STANDARD_ALLOC

  // The continuity at the junction of C1 at u1 with C2 at u2.  theR1 and
  // theR2 tell whether each curve is taken in its own sense (true) or
  // reversed (false: its odd derivatives turned).  With theTl the linear
  // and theTa the angular tolerance:
  //   - GeomAbs_NonC0 when the points are farther apart than theTl;
  //   - GeomAbs_C0 when a first derivative is null or the tangents make an
  //     angle above theTa;
  //   - when the first derivatives also agree in length (within theTl):
  //     GeomAbs_C1, GeomAbs_C2 when the second derivatives agree within
  //     theTl, GeomAbs_C3 when the third do too;
  //   - otherwise GeomAbs_G1, or GeomAbs_G2 when the curvatures agree
  //     (relatively, within theTl) with normals within theTa (or both
  //     curvatures vanish).
  Standard_EXPORT static GeomAbs_Shape Continuity(const Handle(Geom_Curve)& C1, const Handle(Geom_Curve)& C2,
                                                  const Standard_Real u1, const Standard_Real u2,
                                                  const Standard_Boolean theR1, const Standard_Boolean theR2,
                                                  const Standard_Real theTl, const Standard_Real theTa);
  // The same with Precision::Confusion() and Precision::Angular().
  Standard_EXPORT static GeomAbs_Shape Continuity(const Handle(Geom_Curve)& C1, const Handle(Geom_Curve)& C2,
                                                  const Standard_Real u1, const Standard_Real u2,
                                                  const Standard_Boolean theR1, const Standard_Boolean theR2);
};

#endif
