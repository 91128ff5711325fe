#include <IntPatch_Intersection_CommonRuling.hxx>

Standard_Boolean IntPatch_Intersection_CommonRuling::IntersectByCommonRuling(
    const Handle(Adaptor3d_HSurface)&, const GeomAbs_SurfaceType, const Handle(Adaptor3d_HSurface)&,
    const GeomAbs_SurfaceType, Standard_Boolean& Found, TColgp_SequenceOfPnt& Points, gp_Vec& V)
{
  Found = Standard_False;
  Points.Clear();
  V = gp_Vec(0.0, 0.0, 1.0);
  return Standard_False;
}

void IntPatch_Intersection_CommonRuling::BuildUIsoSection(const Handle(Geom_Surface)&, const GeomAbs_SurfaceType,
                                                          const Standard_Real, const Standard_Real,
                                                          const Standard_Boolean, const Standard_Boolean,
                                                          const Standard_Real, Handle(Geom_Curve)&)
{
}

void IntPatch_Intersection_CommonRuling::BuildVIsoSection(const Handle(Geom_Surface)&, const GeomAbs_SurfaceType,
                                                          const Standard_Real, const Standard_Real,
                                                          const Standard_Boolean, const Standard_Boolean,
                                                          const Standard_Real, Handle(Geom_Curve)&)
{
}
