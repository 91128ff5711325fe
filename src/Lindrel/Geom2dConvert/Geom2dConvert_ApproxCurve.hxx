// A curve of the plane approximated by one non-rational, non-periodic
// B-spline curve within a 2D tolerance, with a continuity, a maximum number
// of segments and a maximum degree (see GeomConvert_GenApproxCurve).  Built
// from a curve (over its whole range) or from an adaptor (over its bounds).
#ifndef Geom2dConvert_ApproxCurve_HeaderFile
#define Geom2dConvert_ApproxCurve_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <GeomConvert_GenApproxCurve.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

struct Geom2dConvert_ApproxCurveTraits
{
  using HCurve       = Adaptor2d_HCurve2d;
  using BSplineCurve = Geom2d_BSplineCurve;
  using Pnt          = gp_Pnt2d;
  using Vec          = gp_Vec2d;
  using Array1OfPnt  = TColgp_Array1OfPnt2d;
  static constexpr int              Dim            = 2;
  static constexpr Standard_Boolean ReportsOutside = Standard_True;
  static constexpr const char*      ErrorLabel     = "******* Error   ";
  static void ReadPoles(const AdvApprox_ApproxAFunction& theA, TColgp_Array1OfPnt2d& theP) { theA.Poles2d(1, theP); }
};

extern template class GeomConvert_GenApproxCurve<Geom2dConvert_ApproxCurveTraits>;

class Geom2dConvert_ApproxCurve : public GeomConvert_GenApproxCurve<Geom2dConvert_ApproxCurveTraits>
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dConvert_ApproxCurve(const Handle(Geom2d_Curve)& theCurve, const Standard_Real theTol2d,
                                            const GeomAbs_Shape theOrder, const Standard_Integer theMaxSegments,
                                            const Standard_Integer theMaxDegree);

  Standard_EXPORT Geom2dConvert_ApproxCurve(const Handle(Adaptor2d_HCurve2d)& theCurve, const Standard_Real theTol2d,
                                            const GeomAbs_Shape theOrder, const Standard_Integer theMaxSegments,
                                            const Standard_Integer theMaxDegree);
};

#endif
