// The common part of the evaluators of a pair of surfaces along a walking
// line: a cache of the last two successful evaluations, keyed by the exact
// four parameters received.  The approximation asks the tangent and the two
// 2D tangents of one point one after the other, and alternates between two
// points; both are answered from the cache.
//
// Cache rules for Compute(U1, V1, U2, V2):
// - entry A matches: a hit; otherwise, when entry B is empty, A is kept in B;
// - entry B matches: A and B exchange, a hit;
// - otherwise the derived class evaluates into entry A; success makes A
//   valid with the received values as its keys, failure empties both.
// A hit answers true and writes into the outputs what the evaluation wrote
// (the refined parameters, the point and the three tangents), so that a
// caller reading the outputs never sees stale values.
//
// Pnt, Tangency, TangencyOnSurf1 and TangencyOnSurf2 run Compute on copies
// of their arguments and copy the matching item of entry A whatever Compute
// answered.
#ifndef GeomInt_CachedSvSurfaces_HeaderFile
#define GeomInt_CachedSvSurfaces_HeaderFile

#include <ApproxInt_SvSurfaces.hxx>
#include <gp_Pnt2d.hxx>

class GeomInt_CachedSvSurfaces : public ApproxInt_SvSurfaces
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Standard_Boolean Compute(Standard_Real& U1, Standard_Real& V1, Standard_Real& U2, Standard_Real& V2,
                                           gp_Pnt& P, gp_Vec& Tg, gp_Vec2d& Tguv1, gp_Vec2d& Tguv2) override;

  Standard_EXPORT void Pnt(const Standard_Real U1, const Standard_Real V1, const Standard_Real U2,
                           const Standard_Real V2, gp_Pnt& P) override;

  Standard_EXPORT Standard_Boolean Tangency(const Standard_Real U1, const Standard_Real V1, const Standard_Real U2,
                                            const Standard_Real V2, gp_Vec& Tg) override;

  Standard_EXPORT Standard_Boolean TangencyOnSurf1(const Standard_Real U1, const Standard_Real V1,
                                                   const Standard_Real U2, const Standard_Real V2,
                                                   gp_Vec2d& Tg) override;

  Standard_EXPORT Standard_Boolean TangencyOnSurf2(const Standard_Real U1, const Standard_Real V1,
                                                   const Standard_Real U2, const Standard_Real V2,
                                                   gp_Vec2d& Tg) override;

protected:
  // One evaluation: its keys, the parameters it refined, its results.
  struct Entry
  {
    gp_Pnt2d         Key1;
    gp_Pnt2d         Key2;
    Standard_Real    Par[4] = {0.0, 0.0, 0.0, 0.0};
    gp_Pnt           Point;
    gp_Vec2d         Tg1;
    gp_Vec2d         Tg2;
    gp_Vec           Tg;
    Standard_Boolean Result = Standard_False;
    Standard_Boolean Valid  = Standard_False;

    Standard_Boolean Matches(const Standard_Real U1, const Standard_Real V1, const Standard_Real U2,
                             const Standard_Real V2) const noexcept
    {
      return Key1.X() == U1 && Key1.Y() == V1 && Key2.X() == U2 && Key2.Y() == V2;
    }
  };

  GeomInt_CachedSvSurfaces() noexcept {}

  // Evaluates at (U1, V1, U2, V2), refining them in place, and writes the
  // point and the tangents both into the outputs and into theEntry (entry
  // A); the keys and the flags are set by the caller.
  virtual Standard_Boolean Evaluate(Standard_Real& U1, Standard_Real& V1, Standard_Real& U2, Standard_Real& V2,
                                    gp_Pnt& P, gp_Vec& Tg, gp_Vec2d& Tguv1, gp_Vec2d& Tguv2, Entry& theEntry) = 0;

  // The tangent (u', v') in a parameter plane whose image u'.dU + v'.dV is
  // the projection of theT on the tangent plane spanned by dU, dV; false
  // when |det| of the Gram matrix is below theDetMin.
  Standard_EXPORT static Standard_Boolean TangentInPlane(const gp_Vec& theT, const gp_Vec& dU, const gp_Vec& dV,
                                                         const Standard_Real theDetMin, gp_Vec2d& theTg) noexcept;

private:
  GeomInt_CachedSvSurfaces(const GeomInt_CachedSvSurfaces&)            = delete;
  GeomInt_CachedSvSurfaces& operator=(const GeomInt_CachedSvSurfaces&) = delete;

  // Compute on copies of the four values, with scratch outputs.
  Standard_Boolean computeAt(const Standard_Real U1, const Standard_Real V1, const Standard_Real U2,
                             const Standard_Real V2);

  static void CopyOut(const Entry& theE, Standard_Real& U1, Standard_Real& V1, Standard_Real& U2, Standard_Real& V2,
                      gp_Pnt& P, gp_Vec& Tg, gp_Vec2d& Tguv1, gp_Vec2d& Tguv2) noexcept;

  Entry myA;
  Entry myB;
};

#endif
