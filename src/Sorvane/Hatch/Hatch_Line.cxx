/*
 * Keeps a hatch line's crossings in increasing parameter order with one forward scan that ends at
 * the first cancellation or insertion.
 */
#include <Hatch_Line.hxx>

#include <cmath>

void Hatch_Line::AddIntersection(const Standard_Real Par1, const Standard_Boolean Start,
                                 const Standard_Integer Index, const Standard_Real Par2,
                                 const Standard_Real Tol)
{
  const Hatch_Parameter  aPar(Par1, Start, Index, Par2);
  const Standard_Integer aNb = myInters.Length();
  for (Standard_Integer k = 1; k <= aNb; ++k)
  {
    const Standard_Real p = myInters.Value(k).myPar1;
    // Tested before the order: with Tol 0.1, 2.95 cancels a held 3.0 instead of going before it.
    if (std::abs(Par1 - p) < Tol)
    {
      myInters.Remove(k);
      return;
    }
    if (p > Par1)
    {
      myInters.InsertBefore(k, aPar);
      return;
    }
  }
  myInters.Append(aPar);
}
