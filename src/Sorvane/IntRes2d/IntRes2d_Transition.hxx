// The state of one curve at an intersection point: its position on its
// domain, whether it crosses the other curve (entering or leaving) or touches
// it, and for a touch the side it lies on and whether the two run opposite.
#ifndef IntRes2d_Transition_HeaderFile
#define IntRes2d_Transition_HeaderFile

#include <IntRes2d_Position.hxx>
#include <IntRes2d_Situation.hxx>
#include <IntRes2d_TypeTrans.hxx>
#include <Standard_DefineHandle.hxx>

#include <iosfwd>

DEFINE_STANDARD_STORABLE_TYPE(IntRes2d_Transition)

class IntRes2d_Transition
{
public:
  DEFINE_STANDARD_ALLOC

  IntRes2d_Transition() noexcept
      : tangent(Standard_True), posit(IntRes2d_Middle), typetra(IntRes2d_Undecided),
        situat(IntRes2d_Undetermined), oppos(Standard_False)
  {
  }

  void SetValue(const Standard_Boolean Tangent, const IntRes2d_Position Pos, const IntRes2d_TypeTrans Type) noexcept
  {
    tangent = Tangent;
    posit   = Pos;
    typetra = Type;
  }

  void SetValue(const Standard_Boolean Tangent, const IntRes2d_Position Pos, const IntRes2d_Situation Situ,
                const Standard_Boolean Oppos) noexcept
  {
    tangent = Tangent;
    posit   = Pos;
    typetra = IntRes2d_Touch;
    situat  = Situ;
    oppos   = Oppos;
  }

  void SetValue(const IntRes2d_Position Pos) noexcept
  {
    posit   = Pos;
    typetra = IntRes2d_Undecided;
  }

  void SetPosition(const IntRes2d_Position Pos) noexcept { posit = Pos; }

  IntRes2d_Position  PositionOnCurve() const noexcept { return posit; }
  IntRes2d_TypeTrans TransitionType() const noexcept { return typetra; }

  Standard_EXPORT Standard_Boolean   IsTangent() const;
  Standard_EXPORT IntRes2d_Situation Situation() const;
  Standard_EXPORT Standard_Boolean   IsOpposite() const;

private:
  Standard_Boolean   tangent;
  IntRes2d_Position  posit;
  IntRes2d_TypeTrans typetra;
  IntRes2d_Situation situat;
  Standard_Boolean   oppos;
};

// Text form of a transition.
Standard_EXPORT std::ostream& operator<<(std::ostream& theStream, const IntRes2d_Transition& theTrans);

#endif
