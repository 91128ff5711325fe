// The common base of the analytic projectors (plane, cylinder, cone, sphere
// and torus): the closed-form image of a line or a conic in the parameter
// plane of a surface, with its curve type, a done flag and a periodic flag.
// It can also carry a 2D B-spline or Bezier curve stored in place of a
// closed-form result.
//
// Only the 2D member matching the type is meaningful; the typed accessors
// raise Standard_NoSuchObject ("ProjLib_Projector::Line", ...) for another
// type.  A new projector has type 6 (B-spline curve), is neither done nor
// periodic and holds null handles.  In this base every Project sets the type
// to 7 (other curve) and changes nothing else.
//
// UFrame / VFrame move a 2D line result by a whole number of periods so that
// its point at CurveFirst has U (V) in [First, First + Period); any other
// type is left as it is.  CurveLast is not used.
#ifndef ProjLib_Projector_HeaderFile
#define ProjLib_Projector_HeaderFile

#include <GeomAbs_CurveType.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Circ.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Elips.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Hypr.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Lin.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Parab.hxx>
#include <gp_Parab2d.hxx>

class ProjLib_Projector
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT ProjLib_Projector();

  Standard_EXPORT virtual ~ProjLib_Projector();

  Standard_EXPORT virtual void Project(const gp_Hypr& H);
  Standard_EXPORT virtual void Project(const gp_Parab& P);
  Standard_EXPORT virtual void Project(const gp_Elips& E);
  Standard_EXPORT virtual void Project(const gp_Circ& C);
  Standard_EXPORT virtual void Project(const gp_Lin& L);

  Standard_Boolean  IsDone() const noexcept { return isDone; }
  void              Done() noexcept { isDone = Standard_True; }
  GeomAbs_CurveType GetType() const noexcept { return myType; }
  void              SetType(const GeomAbs_CurveType theType) noexcept { myType = theType; }
  Standard_Boolean  IsPeriodic() const noexcept { return myIsPeriodic; }
  void              SetPeriodic() noexcept { myIsPeriodic = Standard_True; }

  void SetBSpline(const Handle(Geom2d_BSplineCurve)& theBSpline) { myBSpline = theBSpline; }
  void SetBezier(const Handle(Geom2d_BezierCurve)& theBezier) { myBezier = theBezier; }

  Standard_EXPORT const gp_Lin2d&   Line() const;
  Standard_EXPORT const gp_Circ2d&  Circle() const;
  Standard_EXPORT const gp_Elips2d& Ellipse() const;
  Standard_EXPORT const gp_Hypr2d&  Hyperbola() const;
  Standard_EXPORT const gp_Parab2d& Parabola() const;

  Handle(Geom2d_BezierCurve)  Bezier() const { return myBezier; }
  Handle(Geom2d_BSplineCurve) BSpline() const { return myBSpline; }

  Standard_EXPORT void UFrame(const Standard_Real CurveFirst, const Standard_Real CurveLast,
                              const Standard_Real First, const Standard_Real Period);
  Standard_EXPORT void VFrame(const Standard_Real CurveFirst, const Standard_Real CurveLast,
                              const Standard_Real First, const Standard_Real Period);

protected:
  // The state of a projector prepared for one curve: type 7, neither done
  // nor periodic.
  void reset() noexcept
  {
    myType       = GeomAbs_OtherCurve;
    isDone       = Standard_False;
    myIsPeriodic = Standard_False;
  }
  // A 2D line result, done.
  void setLine(const gp_Lin2d& theLin) noexcept
  {
    myType = GeomAbs_Line;
    myLin  = theLin;
    isDone = Standard_True;
  }

  GeomAbs_CurveType           myType;
  gp_Lin2d                    myLin;
  gp_Circ2d                   myCirc;
  gp_Elips2d                  myElips;
  gp_Hypr2d                   myHypr;
  gp_Parab2d                  myParab;
  Handle(Geom2d_BSplineCurve) myBSpline;
  Handle(Geom2d_BezierCurve)  myBezier;
  Standard_Boolean            myIsPeriodic;
  Standard_Boolean            isDone;
};

#endif
