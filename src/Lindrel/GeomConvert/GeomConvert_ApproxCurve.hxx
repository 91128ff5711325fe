// A curve of space approximated by one non-rational, non-periodic B-spline
// curve within a 3D tolerance, with a continuity, a maximum number of
// segments and a maximum degree (see GeomConvert_GenApproxCurve).  Built
// from a curve (over its whole range) or from an adaptor (over its bounds).
#ifndef GeomConvert_ApproxCurve_HeaderFile
#define GeomConvert_ApproxCurve_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <GeomConvert_GenApproxCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Curve.hxx>
#include <TColgp_Array1OfPnt.hxx>

struct GeomConvert_ApproxCurveTraits
{
  using HCurve       = Adaptor3d_HCurve;
  using BSplineCurve = Geom_BSplineCurve;
  using Pnt          = gp_Pnt;
  using Vec          = gp_Vec;
  using Array1OfPnt  = TColgp_Array1OfPnt;
  static constexpr int              Dim            = 3;
  static constexpr Standard_Boolean ReportsOutside = Standard_False;
  static constexpr const char*      ErrorLabel     = "*******Error   ";
  static void ReadPoles(const AdvApprox_ApproxAFunction& theA, TColgp_Array1OfPnt& theP) { theA.Poles(1, theP); }
};

extern template class GeomConvert_GenApproxCurve<GeomConvert_ApproxCurveTraits>;

class GeomConvert_ApproxCurve : public GeomConvert_GenApproxCurve<GeomConvert_ApproxCurveTraits>
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomConvert_ApproxCurve(const Handle(Geom_Curve)& theCurve, const Standard_Real theTol3d,
                                          const GeomAbs_Shape theOrder, const Standard_Integer theMaxSegments,
                                          const Standard_Integer theMaxDegree);

  Standard_EXPORT GeomConvert_ApproxCurve(const Handle(Adaptor3d_HCurve)& theCurve, const Standard_Real theTol3d,
                                          const GeomAbs_Shape theOrder, const Standard_Integer theMaxSegments,
                                          const Standard_Integer theMaxDegree);
};

#endif
