// Steps shared by the curve fillings of any curve kind: ordering and
// orienting four boundary curves into a loop, and the straight fourth side
// that completes three of them.  Curve is a bounded curve class with Copy
// and Reversed.
#ifndef GeomFill_BoundaryChain_HeaderFile
#define GeomFill_BoundaryChain_HeaderFile

#include <Precision.hxx>
#include <Standard_Handle.hxx>
#include <gp_Pnt.hxx>

#include <utility>

template <class Curve>
class GeomFill_BoundaryChain
{
public:
  using CurveHandle = Standard_Handle<Curve>;

  //! Copies of C1..C4 placed head to tail within Tol (strictly), the first
  //! keeping its place and direction; CC runs A->B, B->C, D->C, A->D.  False,
  //! with CC untouched, when no next curve joins.
  static bool Chain(const CurveHandle& C1, const CurveHandle& C2, const CurveHandle& C3, const CurveHandle& C4,
                    CurveHandle (&CC)[4], const Standard_Real Tol)
  {
    CurveHandle G[4] = {copy(C1), copy(C2), copy(C3), copy(C4)};
    for (int k = 1; k < 4; ++k)
    {
      const gp_Pnt aEnd   = G[k - 1]->EndPoint();
      bool         aFound = false;
      for (int j = k; j < 4 && !aFound; ++j)
      {
        if (G[j]->StartPoint().Distance(aEnd) < Tol)
          aFound = true;
        else if (G[j]->EndPoint().Distance(aEnd) < Tol)
        {
          G[j]   = reversed(G[j]);
          aFound = true;
        }
        if (aFound)
          std::swap(G[j], G[k]);
      }
      if (!aFound)
        return false;
    }
    CC[0] = G[0];
    CC[1] = G[1];
    CC[2] = reversed(G[2]);
    CC[3] = reversed(G[3]);
    return true;
  }

  //! The ends of the straight side completing C1, C2, C3: the end of C1
  //! and that of C3 away from C2 (squared distances above Tol^2).
  static void FourthSide(const CurveHandle& C1, const CurveHandle& C2, const CurveHandle& C3,
                         const Standard_Real Tol, gp_Pnt& Q1, gp_Pnt& Q2)
  {
    Q1 = farEnd(C1, C2, Tol);
    Q2 = farEnd(C3, C2, Tol);
  }

  static CurveHandle copy(const CurveHandle& C) { return CurveHandle::DownCast(C->Copy()); }
  static CurveHandle reversed(const CurveHandle& C) { return CurveHandle::DownCast(C->Reversed()); }

private:
  static gp_Pnt farEnd(const CurveHandle& C, const CurveHandle& theOther, const Standard_Real Tol)
  {
    const gp_Pnt  aS   = C->StartPoint();
    const double aTol2 = Tol * Tol;
    if (aS.SquareDistance(theOther->StartPoint()) > aTol2 && aS.SquareDistance(theOther->EndPoint()) > aTol2)
      return aS;
    return C->EndPoint();
  }
};

#endif
