/*
 * Trims a line to a segment: the constructors choose a line and two parameters or points on it,
 * and the inherited trimming helpers build and store the curve.
 */
#include <GC_MakeSegment.hxx>

#include <GC_MakeLine.hxx>

GC_MakeSegment::GC_MakeSegment(const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  const Standard_Real aLength   = theP1.Distance(theP2);
  const Handle(Geom_Line) aLine = GC_MakeLine(theP1, theP2);
  // Parameters on the line are lengths measured from theP1, so (0, 0, 0) and (3, 4, 0) give the
  // range 0 to 5.
  TrimBasis(aLine, 0.0, aLength, Standard_True);
}

GC_MakeSegment::GC_MakeSegment(const gp_Lin& theLine, const Standard_Real theU1, const Standard_Real theU2)
{
  Trim(theLine, theU1, theU2, Standard_True);
}

GC_MakeSegment::GC_MakeSegment(const gp_Lin& theLine, const gp_Pnt& theP, const Standard_Real theUlast)
{
  TrimFrom(theLine, theP, theUlast, Standard_True);
}

GC_MakeSegment::GC_MakeSegment(const gp_Lin& theLine, const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  TrimBetween(theLine, theP1, theP2, Standard_True);
}
