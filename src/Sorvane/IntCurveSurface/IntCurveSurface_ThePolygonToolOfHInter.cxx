/*
 * Writes a polygon to the standard output as text, tagging its header and points with a running
 * dump number.
 */
#include <IntCurveSurface_ThePolygonToolOfHInter.hxx>

#include <iostream>

namespace
{
// The number of polygon dumps so far (process-wide, unguarded).
Standard_Integer THE_DUMP_COUNTER = 0;

void dumpPoint(const Standard_Integer theCounter, const Standard_Integer theIndex, const gp_Pnt& theP)
{
  std::cout << "pnt " << theCounter << " " << theIndex << " " << theP.X() << " " << theP.Y() << " " << theP.Z()
            << std::endl;
}
} // namespace

void IntCurveSurface_ThePolygonToolOfHInter::Dump(const IntCurveSurface_ThePolygonOfHInter& thePolygon)
{
  // Incremented before use, so the first dump is number 1.
  const Standard_Integer aCounter = ++THE_DUMP_COUNTER;
  const Standard_Integer aNbSeg   = thePolygon.NbSegments();
  std::cout << "\npol2d " << aCounter << " " << aNbSeg << std::endl;
  std::cout << "Deflection " << thePolygon.DeflectionOverEstimation() << std::endl;
  for (Standard_Integer i = 1; i <= aNbSeg; ++i)
    dumpPoint(aCounter, i, thePolygon.SegmentStart(i));
  // The loop writes segment starts only; the last point is the final segment's end, so 4 segments
  // give 5 points.
  dumpPoint(aCounter, aNbSeg + 1, thePolygon.SegmentEnd(aNbSeg));
}
