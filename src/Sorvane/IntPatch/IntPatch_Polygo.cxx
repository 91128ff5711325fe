/*
 * Prints a polygon to standard output: its box, then its segment count, deflection and vertices.
 * One running number marks the records of a dump, so that several dumps can be told apart.
 */
#include <IntPatch_Polygo.hxx>

#include <iostream>

namespace
{
// Numbers the dumps of the process; not for concurrent use.
Standard_Integer theDumpCount = 0;
} // namespace

void IntPatch_Polygo::Dump() const
{
  const Standard_Integer aNum = ++theDumpCount;
  std::cout << "\n#------------- D u m p     B o x 2 d   (" << aNum << ")" << std::endl;
  Bounding().Dump();
  std::cout << "\n#-----------------------------------------------" << std::endl;
  const Standard_Integer aNbSeg = NbSegments();
  std::cout << "\npol2d " << aNum << " " << aNbSeg << " " << DeflectionOverEstimation() << std::endl;
  gp_Pnt2d aP, aQ(0.0, 0.0);
  for (Standard_Integer i = 1; i <= aNbSeg; ++i)
  {
    Segment(i, aP, aQ);
    std::cout << "pnt2d " << aNum << "  " << aP.X() << " " << aP.Y() << std::endl;
  }
  // The loop prints only the start of each segment, so the end of the last one follows here;
  // without segments this prints the preset 0 0.
  std::cout << "pnt2d " << aNum << "  " << aQ.X() << " " << aQ.Y() << std::endl;
}
