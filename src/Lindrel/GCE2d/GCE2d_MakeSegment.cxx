/*
 * Builds plane segments by reducing each set of arguments to a line and two bounds, which the
 * trimming helpers inherited from the base then take over.
 */
#include <GCE2d_MakeSegment.hxx>

#include <GCE2d_MakeLine.hxx>

GCE2d_MakeSegment::GCE2d_MakeSegment(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2)
{
  const Standard_Real aLength = theP1.Distance(theP2);
  // Checked before the line is built, since two equal points give no direction.
  if (aLength == 0.0)
  {
    TheError = gce_CoincidentPoints;
    return;
  }
  const Handle(Geom2d_Line) aLine = GCE2d_MakeLine(theP1, theP2);
  TrimBasis(aLine, 0.0, aLength, Standard_True);
}

GCE2d_MakeSegment::GCE2d_MakeSegment(const gp_Pnt2d& theP1, const gp_Dir2d& theV, const gp_Pnt2d& theP2)
{
  const gp_Lin2d      aLine(theP1, theV);
  // The parameter is signed: with theP1 at the origin and theV along X, a theP2 at (-3, 2) gives
  // -3.
  const Standard_Real aLast = ElCLib::Parameter(aLine, theP2);
  if (aLast == 0.0)
  {
    TheError = gce_CoincidentPoints;
    return;
  }
  Trim(aLine, 0.0, aLast, Standard_True);
}

GCE2d_MakeSegment::GCE2d_MakeSegment(const gp_Lin2d& theLine, const Standard_Real theU1, const Standard_Real theU2)
{
  Trim(theLine, theU1, theU2, Standard_True);
}

GCE2d_MakeSegment::GCE2d_MakeSegment(const gp_Lin2d& theLine, const gp_Pnt2d& thePoint, const Standard_Real theUlast)
{
  TrimFrom(theLine, thePoint, theUlast, Standard_True);
}

GCE2d_MakeSegment::GCE2d_MakeSegment(const gp_Lin2d& theLine, const gp_Pnt2d& theP1, const gp_Pnt2d& theP2)
{
  TrimBetween(theLine, theP1, theP2, Standard_True);
}
