// An isolated intersection point of two 2D curves: the point, its parameter
// on each curve and the transition of each curve there.
#ifndef IntRes2d_IntersectionPoint_HeaderFile
#define IntRes2d_IntersectionPoint_HeaderFile

#include <IntRes2d_Transition.hxx>
#include <gp_Pnt2d.hxx>

#include <cfloat>

DEFINE_STANDARD_STORABLE_TYPE(IntRes2d_IntersectionPoint)

class IntRes2d_IntersectionPoint
{
public:
  DEFINE_STANDARD_ALLOC

  IntRes2d_IntersectionPoint() noexcept : pt(0.0, 0.0), p1(DBL_MAX), p2(DBL_MAX) {}

  // With ReversedFlag the two parameters and the two transitions are
  // exchanged: Uc2 and Trans2 become those of the first curve.
  IntRes2d_IntersectionPoint(const gp_Pnt2d& P, const Standard_Real Uc1, const Standard_Real Uc2,
                             const IntRes2d_Transition& Trans1, const IntRes2d_Transition& Trans2,
                             const Standard_Boolean ReversedFlag) noexcept
  {
    SetValues(P, Uc1, Uc2, Trans1, Trans2, ReversedFlag);
  }

  void SetValues(const gp_Pnt2d& P, const Standard_Real Uc1, const Standard_Real Uc2,
                 const IntRes2d_Transition& Trans1, const IntRes2d_Transition& Trans2,
                 const Standard_Boolean ReversedFlag) noexcept
  {
    pt = P;
    if (ReversedFlag)
    {
      p1    = Uc2;
      p2    = Uc1;
      trans1 = Trans2;
      trans2 = Trans1;
    }
    else
    {
      p1    = Uc1;
      p2    = Uc2;
      trans1 = Trans1;
      trans2 = Trans2;
    }
  }

  const gp_Pnt2d&            Value() const noexcept { return pt; }
  Standard_Real              ParamOnFirst() const noexcept { return p1; }
  Standard_Real              ParamOnSecond() const noexcept { return p2; }
  const IntRes2d_Transition& TransitionOfFirst() const noexcept { return trans1; }
  const IntRes2d_Transition& TransitionOfSecond() const noexcept { return trans2; }

private:
  gp_Pnt2d            pt;
  Standard_Real       p1;
  Standard_Real       p2;
  IntRes2d_Transition trans1;
  IntRes2d_Transition trans2;
};

#endif
