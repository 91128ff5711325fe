/*
 * Makes lines held by handle. An axis, a line, or a point with a direction defines the result
 * directly; parallels and lines through two points come from gce_MakeLin2d, with its status.
 */
#include <GCE2d_MakeLine.hxx>

#include <gce_MakeLin2d.hxx>

GCE2d_MakeLine::GCE2d_MakeLine(const gp_Ax2d& theA)
{
  SetResult(new Geom2d_Line(theA));
}

GCE2d_MakeLine::GCE2d_MakeLine(const gp_Lin2d& theL)
{
  SetResult(new Geom2d_Line(theL));
}

GCE2d_MakeLine::GCE2d_MakeLine(const gp_Pnt2d& theP, const gp_Dir2d& theV)
{
  SetResult(new Geom2d_Line(theP, theV));
}

GCE2d_MakeLine::GCE2d_MakeLine(const gp_Lin2d& theLin, const gp_Pnt2d& thePoint)
{
  gce_MakeLin2d aMaker(theLin, thePoint);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom2d_Line(aMaker.Value()));
}

GCE2d_MakeLine::GCE2d_MakeLine(const gp_Lin2d& theLin, const Standard_Real theDist)
{
  // For the X axis directed towards +X, a theDist of 2 gives the line y = 2, and -2 gives y = -2.
  gce_MakeLin2d aMaker(theLin, theDist);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom2d_Line(aMaker.Value()));
}

GCE2d_MakeLine::GCE2d_MakeLine(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2)
{
  gce_MakeLin2d aMaker(theP1, theP2);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom2d_Line(aMaker.Value()));
}
