/*
 * Stores a circular arc as three points of a plane at constant Z and derives radius, sweep and
 * closure from them on request. The transformed accessors pass the stored values through shared
 * helpers that apply the entity's location.
 */
#include <IGESGeom_CircularArc.hxx>

#include <IGESGeom_ToolHelpers.hxx>
#include <Precision.hxx>
#include <gp_Dir2d.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(IGESGeom_CircularArc, IGESData_IGESEntity)

IGESGeom_CircularArc::IGESGeom_CircularArc()
    : myZT(0.0)
    , myCenter(0.0, 0.0)
    , myStart(0.0, 0.0)
    , myEnd(0.0, 0.0)
{}

void IGESGeom_CircularArc::Init(const Standard_Real theZT,
                                const gp_XY&        theCenter,
                                const gp_XY&        theStart,
                                const gp_XY&        theEnd)
{
  myZT     = theZT;
  myCenter = theCenter;
  myStart  = theStart;
  myEnd    = theEnd;
  InitTypeAndForm(100, 0);
}

gp_Pnt IGESGeom_CircularArc::TransformedCenter() const
{
  return gp_Pnt(IGESGeom_ToolHelpers::TransformedPlanePoint(*this, myCenter, myZT));
}

gp_Pnt IGESGeom_CircularArc::TransformedStartPoint() const
{
  return gp_Pnt(IGESGeom_ToolHelpers::TransformedPlanePoint(*this, myStart, myZT));
}

gp_Pnt IGESGeom_CircularArc::TransformedEndPoint() const
{
  return gp_Pnt(IGESGeom_ToolHelpers::TransformedPlanePoint(*this, myEnd, myZT));
}

// The end point contributes its direction alone: with centre (0, 0), start (2, 0) and end (0, 3)
// the radius is 2 and the angle pi/2.
Standard_Real IGESGeom_CircularArc::Radius() const { return (myStart - myCenter).Modulus(); }

Standard_Real IGESGeom_CircularArc::Angle() const
{
  // A closed arc is a full circle, whatever the tiny gap between its ends.
  if (IsClosed())
    return 2.0 * M_PI;
  const gp_Dir2d      aStart(myStart - myCenter);
  const gp_Dir2d      anEnd(myEnd - myCenter);
  // Angle is signed, from -pi to pi, while the arc runs counter-clockwise, so a result that is not
  // positive gets a full turn added: from (1, 0) to (0, -1) it is -pi/2, which becomes 3 pi/2.
  const Standard_Real anAngle = aStart.Angle(anEnd);
  return anAngle > 0.0 ? anAngle : anAngle + 2.0 * M_PI;
}

Standard_Boolean IGESGeom_CircularArc::IsClosed() const
{
  const Standard_Real aTol = Precision::PConfusion();
  return std::fabs(myStart.X() - myEnd.X()) < aTol && std::fabs(myStart.Y() - myEnd.Y()) < aTol;
}

gp_Dir IGESGeom_CircularArc::Axis() const { return gp_Dir(0.0, 0.0, 1.0); }

gp_Dir IGESGeom_CircularArc::TransformedAxis() const
{
  return gp_Dir(IGESGeom_ToolHelpers::TransformedVector(*this, gp_XYZ(0.0, 0.0, 1.0)));
}
