/*
 * Makes lines either directly, when the direction comes ready as a gp_Dir, gp_Ax1 or gp_Lin, or
 * through gce_MakeLin, whose status goes to TheError.
 */
#include <GC_MakeLine.hxx>

#include <gce_MakeLin.hxx>

GC_MakeLine::GC_MakeLine(const gp_Ax1& theA1)
{
  SetResult(new Geom_Line(theA1));
}

GC_MakeLine::GC_MakeLine(const gp_Lin& theL)
{
  SetResult(new Geom_Line(theL));
}

GC_MakeLine::GC_MakeLine(const gp_Pnt& theP, const gp_Dir& theV)
{
  SetResult(new Geom_Line(theP, theV));
}

GC_MakeLine::GC_MakeLine(const gp_Lin& theLin, const gp_Pnt& theP)
{
  const gce_MakeLin aMaker(theLin, theP);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom_Line(aMaker.Value()));
}

GC_MakeLine::GC_MakeLine(const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  const gce_MakeLin aMaker(theP1, theP2);
  // Two coincident points give no direction: the status then tells why no line was set.
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom_Line(aMaker.Value()));
}
