// How a line on a surface crosses another line of it at a common point:
// the tangent flag, the crossing type and, for a touching line, the side on
// which it stays and whether both run in opposite directions.
//
// IsTangent raises Standard_DomainError when the type is undecided,
// Situation and IsOpposite when it is not a touch (empty messages).
#ifndef IntSurf_Transition_HeaderFile
#define IntSurf_Transition_HeaderFile

#include <IntSurf_Situation.hxx>
#include <IntSurf_TypeTrans.hxx>
#include <Standard_Boolean.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_DomainError.hxx>

class IntSurf_Transition
{
public:
  DEFINE_STANDARD_ALLOC

  IntSurf_Transition() noexcept
      : tangent(Standard_False), typetra(IntSurf_Undecided), situat(IntSurf_Unknown), oppos(Standard_False)
  {
  }

  IntSurf_Transition(const Standard_Boolean Tangent, const IntSurf_TypeTrans Type) noexcept
      : tangent(Tangent), typetra(Type), situat(IntSurf_Unknown), oppos(Standard_False)
  {
  }

  IntSurf_Transition(const Standard_Boolean Tangent, const IntSurf_Situation Situ,
                     const Standard_Boolean Oppos) noexcept
      : tangent(Tangent), typetra(IntSurf_Touch), situat(Situ), oppos(Oppos)
  {
  }

  // The situation and the opposite flag keep their values.
  void SetValue(const Standard_Boolean Tangent, const IntSurf_TypeTrans Type) noexcept
  {
    tangent = Tangent;
    typetra = Type;
  }

  void SetValue(const Standard_Boolean Tangent, const IntSurf_Situation Situ, const Standard_Boolean Oppos) noexcept
  {
    tangent = Tangent;
    typetra = IntSurf_Touch;
    situat  = Situ;
    oppos   = Oppos;
  }

  IntSurf_TypeTrans TransitionType() const noexcept { return typetra; }

  Standard_Boolean IsTangent() const
  {
    if (typetra == IntSurf_Undecided)
      Standard_DomainError::Raise("");
    return tangent;
  }

  IntSurf_Situation Situation() const
  {
    if (typetra != IntSurf_Touch)
      Standard_DomainError::Raise("");
    return situat;
  }

  Standard_Boolean IsOpposite() const
  {
    if (typetra != IntSurf_Touch)
      Standard_DomainError::Raise("");
    return oppos;
  }

private:
  Standard_Boolean  tangent;
  IntSurf_TypeTrans typetra;
  IntSurf_Situation situat;
  Standard_Boolean  oppos;
};

#endif
