/*
 * Prints one couple to standard output, labelled with the caller's index.
 */
#include <IntPolyh_Couple.hxx>

#include <cstdio>

void IntPolyh_Couple::Dump(const Standard_Integer i) const
{
  std::printf("\nCouple(%3d) : %5d %5d %3d %5f\n", i, t1, t2, ia, angle);
}
