/*
 * Prints one edge to standard output, labelled with the caller's index.
 */
#include <IntPolyh_Edge.hxx>

#include <cstdio>

void IntPolyh_Edge::Dump(const Standard_Integer i) const
{
  std::printf("\nEdge(%3d) : P1:%5d   P2:%5d   T1:%5d   T2:%5d    AnalysisFlag:%5d\n", i, p1, p2, t1, t2, ia);
}
