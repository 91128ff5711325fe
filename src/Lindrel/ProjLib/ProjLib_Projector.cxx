/*
 * Keeps the result state that the surface projectors share and hands it back by type. A Project
 * call records a curve type, and the typed accessors compare it with the one they serve before
 * returning their member. UFrame and VFrame shift the stored line in place, so a reference taken
 * from Line sees the shift.
 */
#include <ProjLib_Projector.hxx>

#include <ElCLib.hxx>
#include <Standard_NoSuchObject.hxx>

// With B-spline as the starting type, the five typed accessors raise until the type is changed.
ProjLib_Projector::ProjLib_Projector()
    : myType(GeomAbs_BSplineCurve), myIsPeriodic(Standard_False), isDone(Standard_False)
{
}

ProjLib_Projector::~ProjLib_Projector() = default;

void ProjLib_Projector::Project(const gp_Hypr&)
{
  myType = GeomAbs_OtherCurve;
}

void ProjLib_Projector::Project(const gp_Parab&)
{
  myType = GeomAbs_OtherCurve;
}

void ProjLib_Projector::Project(const gp_Elips&)
{
  myType = GeomAbs_OtherCurve;
}

void ProjLib_Projector::Project(const gp_Circ&)
{
  myType = GeomAbs_OtherCurve;
}

void ProjLib_Projector::Project(const gp_Lin&)
{
  myType = GeomAbs_OtherCurve;
}

const gp_Lin2d& ProjLib_Projector::Line() const
{
  if (myType != GeomAbs_Line)
    Standard_NoSuchObject::Raise("ProjLib_Projector::Line");
  return myLin;
}

const gp_Circ2d& ProjLib_Projector::Circle() const
{
  if (myType != GeomAbs_Circle)
    Standard_NoSuchObject::Raise("ProjLib_Projector::Circle");
  return myCirc;
}

const gp_Elips2d& ProjLib_Projector::Ellipse() const
{
  if (myType != GeomAbs_Ellipse)
    Standard_NoSuchObject::Raise("ProjLib_Projector::Ellipse");
  return myElips;
}

const gp_Hypr2d& ProjLib_Projector::Hyperbola() const
{
  if (myType != GeomAbs_Hyperbola)
    Standard_NoSuchObject::Raise("ProjLib_Projector::Hyperbola");
  return myHypr;
}

const gp_Parab2d& ProjLib_Projector::Parabola() const
{
  if (myType != GeomAbs_Parabola)
    Standard_NoSuchObject::Raise("ProjLib_Projector::Parabola");
  return myParab;
}

void ProjLib_Projector::UFrame(const Standard_Real CurveFirst, const Standard_Real /*CurveLast*/,
                               const Standard_Real First, const Standard_Real Period)
{
  if (myType != GeomAbs_Line)
    return;
  // The shift is measured at CurveFirst, not at the line's origin, which is the point at parameter
  // 0. With First = 0 and Period = 2 pi, a U of -pi/2 there becomes 3 pi/2, so the line moves by
  // +2 pi and keeps its direction.
  const Standard_Real aU = ElCLib::LineValue(CurveFirst, myLin.Position()).X();
  myLin.Translate(gp_Vec2d(ElCLib::InPeriod(aU, First, First + Period) - aU, 0.0));
}

void ProjLib_Projector::VFrame(const Standard_Real CurveFirst, const Standard_Real /*CurveLast*/,
                               const Standard_Real First, const Standard_Real Period)
{
  if (myType != GeomAbs_Line)
    return;
  const Standard_Real aV = ElCLib::LineValue(CurveFirst, myLin.Position()).Y();
  myLin.Translate(gp_Vec2d(0.0, ElCLib::InPeriod(aV, First, First + Period) - aV));
}
