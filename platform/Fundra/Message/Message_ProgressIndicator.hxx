// Progress of a long operation, with a way for the user to ask it to stop.
//
// The indicator holds a stack of scopes.  Each scope has a scale (a range,
// a step, finite or infinite) and a current value in that range; the first
// scope covers the whole progress (overall position 0 to 1), and a scope
// opened by NewScope covers a part of its parent's range.  Values, steps
// and scales always refer to the current (innermost) scope.
//
// The base class displays nothing and never reports a user break; a derived
// class overrides UserBreak and Show.  Code that reports progress receives
// the indicator by handle and must accept a null handle (no progress wanted).
#ifndef Message_ProgressIndicator_HeaderFile
#define Message_ProgressIndicator_HeaderFile

#include <MMgt_TShared.hxx>
#include <Message_ProgressScale.hxx>

#include <vector>

DEFINE_STANDARD_HANDLE(Message_ProgressIndicator, MMgt_TShared)

class Message_ProgressIndicator : public MMgt_TShared
{
public:
  // One scope with the default scale (0 to 100, step 1, finite) at value 0.
  Standard_EXPORT Message_ProgressIndicator();

  // Back to the state of a new indicator.
  Standard_EXPORT virtual void Reset();

  // --- The scale of the current scope.  SetRange and SetScale put the
  // current value at the new minimum; the other setters keep it.

  Standard_EXPORT void SetName(const TCollection_AsciiString& theName);
  Standard_EXPORT void SetRange(const Standard_Real theMin, const Standard_Real theMax);
  Standard_EXPORT void SetStep(const Standard_Real theStep);
  Standard_EXPORT void SetInfinite(const Standard_Boolean theInfinite);
  Standard_EXPORT void SetScale(const Standard_Real    theMin,
                                const Standard_Real    theMax,
                                const Standard_Real    theStep,
                                const Standard_Boolean theInfinite = Standard_False);
  Standard_EXPORT void SetScale(const TCollection_AsciiString& theName,
                                const Standard_Real            theMin,
                                const Standard_Real            theMax,
                                const Standard_Real            theStep,
                                const Standard_Boolean         theInfinite = Standard_False);
  Standard_EXPORT void GetScale(Standard_Real&    theMin,
                                Standard_Real&    theMax,
                                Standard_Real&    theStep,
                                Standard_Boolean& theInfinite) const;

  // --- The value in the current scope

  // Sets the value, kept within Min..Max (above Min for an infinite scale).
  Standard_EXPORT void SetValue(const Standard_Real theValue);
  Standard_Real GetValue() const noexcept { return myScopes.back().myValue; }
  // Advances by the step of the current scope, or by theStep.
  void Increment() { SetValue(GetValue() + myScopes.back().myScale.GetStep()); }
  void Increment(const Standard_Real theStep) { SetValue(GetValue() + theStep); }

  // --- Scopes

  // Opens a scope covering theSpan of the current scope's range from its
  // current value (theSpan <= 0: one step of it).  The new scope has the
  // default scale and the name theName.
  Standard_EXPORT Standard_Boolean NewScope(const Standard_Real            theSpan,
                                            const TCollection_AsciiString& theName = "");
  Standard_Boolean NewScope(const TCollection_AsciiString& theName = "")
  {
    return NewScope(0.0, theName);
  }
  // Closes the current scope and moves its parent to the end of the span the
  // scope covered.  False (and nothing done) when only the first scope is left.
  Standard_EXPORT Standard_Boolean EndScope();
  // EndScope, then NewScope.
  Standard_EXPORT Standard_Boolean NextScope(const Standard_Real            theSpan,
                                             const TCollection_AsciiString& theName = "");
  Standard_Boolean NextScope(const TCollection_AsciiString& theName = "")
  {
    return NextScope(0.0, theName);
  }

  Standard_Integer GetNbScopes() const noexcept { return static_cast<Standard_Integer>(myScopes.size()); }
  // The scale of a scope: 1 is the current scope, GetNbScopes() the first.
  Standard_EXPORT const Message_ProgressScale& GetScope(const Standard_Integer theIndex) const;

  // The overall position, 0 to 1.
  Standard_EXPORT Standard_Real GetPosition() const;

  // --- For derived classes

  // True when the user asked the operation to stop.
  Standard_EXPORT virtual Standard_Boolean UserBreak();
  // Updates the display (theForce: even when nothing changed enough to show);
  // true when something was shown.
  Standard_EXPORT virtual Standard_Boolean Show(const Standard_Boolean theForce = Standard_True);

  DEFINE_STANDARD_RTTI(Message_ProgressIndicator)

private:
  struct Scope
  {
    Message_ProgressScale myScale;
    Standard_Real         myValue     = 0.0;
    Standard_Real         myParentEnd = 0.0; // parent's value when the scope ends
  };

  std::vector<Scope> myScopes;
};

#endif
