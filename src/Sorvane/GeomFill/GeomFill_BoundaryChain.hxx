// Steps shared by the curve fillings of any curve kind: ordering and
// orienting four boundary curves into a loop, the straight fourth side
// that completes three of them, the junction of two, the corner weight
// scaling and the pole net of a style.  Curve is a bounded curve class with
// Copy, Reversed and Reverse.
#ifndef GeomFill_BoundaryChain_HeaderFile
#define GeomFill_BoundaryChain_HeaderFile

#include <GeomFill_Coons.hxx>
#include <GeomFill_Curved.hxx>
#include <GeomFill_FillingStyle.hxx>
#include <GeomFill_Stretch.hxx>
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
  //! with CC untouched, when no next curve joins or the last one does not
  //! end at the start of the first (the loop is not closed).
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
    if (G[3]->EndPoint().Distance(G[0]->StartPoint()) >= Tol)
      return false;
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

  //! Reorients C1 and C2 in place so that they start at a common point
  //! (distances within Tol, inclusive); false when no two ends meet.
  static bool Join(const CurveHandle& C1, const CurveHandle& C2, const Standard_Real Tol)
  {
    if (C1->StartPoint().Distance(C2->StartPoint()) <= Tol)
      return true;
    if (C1->StartPoint().Distance(C2->EndPoint()) <= Tol)
      C2->Reverse();
    else if (C1->EndPoint().Distance(C2->StartPoint()) <= Tol)
      C1->Reverse();
    else if (C1->EndPoint().Distance(C2->EndPoint()) <= Tol)
    {
      C1->Reverse();
      C2->Reverse();
    }
    else
      return false;
    return true;
  }

  //! Scales W2, W3 and W4 by constants so that each side's first corner
  //! weight is its predecessor's last (W1 stays); a constant factor keeps
  //! each rational side's shape.
  static void ScaleCornerWeights(const TColStd_Array1OfReal& W1, TColStd_Array1OfReal& W2,
                                 TColStd_Array1OfReal& W3, TColStd_Array1OfReal& W4)
  {
    scale(W2, W1(W1.Upper()) / W2(W2.Lower()));
    scale(W3, W2(W2.Upper()) / W3(W3.Upper()));
    scale(W4, W3(W3.Lower()) / W4(W4.Upper()));
  }

  //! The filling of the style on the sides in stretch order (the Coons
  //! filling takes P4 second and P2 fourth), with the weights when Rational.
  static GeomFill_Filling Fill(const GeomFill_FillingStyle Type, const Standard_Boolean Rational,
                               const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2,
                               const TColgp_Array1OfPnt& P3, const TColgp_Array1OfPnt& P4,
                               const TColStd_Array1OfReal& W1, const TColStd_Array1OfReal& W2,
                               const TColStd_Array1OfReal& W3, const TColStd_Array1OfReal& W4)
  {
    switch (Type)
    {
      case GeomFill_StyleCoons:
        return Rational ? GeomFill_Coons(P1, P4, P3, P2, W1, W4, W3, W2) : GeomFill_Coons(P1, P4, P3, P2);
      case GeomFill_StyleCurved:
        return Rational ? GeomFill_Curved(P1, P2, P3, P4, W1, W2, W3, W4) : GeomFill_Curved(P1, P2, P3, P4);
      default:
        return Rational ? GeomFill_Stretch(P1, P2, P3, P4, W1, W2, W3, W4) : GeomFill_Stretch(P1, P2, P3, P4);
    }
  }

  static bool IsStyle(const GeomFill_FillingStyle Type)
  {
    return Type == GeomFill_StyleStretch || Type == GeomFill_StyleCoons || Type == GeomFill_StyleCurved;
  }

  //! The weights of C into W (all 1 for a non-rational curve).
  static void WeightsOf(const CurveHandle& C, TColStd_Array1OfReal& W)
  {
    W.Init(1.0);
    if (C->IsRational())
      C->Weights(W);
  }

  static CurveHandle copy(const CurveHandle& C) { return CurveHandle::DownCast(C->Copy()); }
  static CurveHandle reversed(const CurveHandle& C) { return CurveHandle::DownCast(C->Reversed()); }

private:
  static void scale(TColStd_Array1OfReal& W, const Standard_Real theF)
  {
    for (Standard_Integer i = W.Lower(); i <= W.Upper(); ++i)
      W(i) *= theF;
  }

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
