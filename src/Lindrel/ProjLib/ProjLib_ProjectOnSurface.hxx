// The 3D image of a curve on a surface as one B-spline: each point of the
// curve is replaced by the nearest extremal point of the surface, and that
// point function of the curve parameter is fitted by Bezier pieces of
// degree 8 joined into a B-spline on the curve's range.
//
// Load without a surface leaves the object not done.  BSpline raises
// Standard_NoSuchObject ("ProjLib_ProjectOnSurface:BSpline") when not done.
// The tolerance given to Load is kept only.
#ifndef ProjLib_ProjectOnSurface_HeaderFile
#define ProjLib_ProjectOnSurface_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <Geom_BSplineCurve.hxx>

class ProjLib_ProjectOnSurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT ProjLib_ProjectOnSurface();
  Standard_EXPORT explicit ProjLib_ProjectOnSurface(const Handle(Adaptor3d_HSurface)& S);

  Standard_EXPORT virtual void Delete();
  Standard_EXPORT virtual ~ProjLib_ProjectOnSurface();

  Standard_EXPORT void Load(const Handle(Adaptor3d_HCurve)& C, const Standard_Real Tolerance);

  Standard_Boolean IsDone() const noexcept { return myIsDone; }

  Standard_EXPORT Handle(Geom_BSplineCurve) BSpline() const;

private:
  Handle(Adaptor3d_HCurve)   myCurve;
  Handle(Adaptor3d_HSurface) mySurface;
  Standard_Real              myTolerance;
  Standard_Boolean           myIsDone;
  Handle(Geom_BSplineCurve)  myResult;
};

#endif
