/*
 * Tracks progress through nested scopes kept as a stack, the last one being current. Each scope
 * has a scale, a value on that scale and the parent value to take over when it ends. Setters touch
 * only the current scope; NewScope gives a child part of its parent's span, and EndScope moves the
 * parent past that part. The stack keeps at least one scope, which the unguarded uses of back()
 * rely on. Nothing here calls Show by itself.
 */
#include <Message_ProgressIndicator.hxx>

#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(Message_ProgressIndicator, MMgt_TShared)

Message_ProgressIndicator::Message_ProgressIndicator()
{
  myScopes.emplace_back();
}

void Message_ProgressIndicator::Reset()
{
  myScopes.clear();
  // The root scope must be put back at once, since the other methods use back() without a test.
  myScopes.emplace_back();
}

void Message_ProgressIndicator::SetName(const TCollection_AsciiString& theName)
{
  myScopes.back().myScale.SetName(theName);
}

void Message_ProgressIndicator::SetRange(const Standard_Real theMin, const Standard_Real theMax)
{
  myScopes.back().myScale.SetRange(theMin, theMax);
  // The old value may lie outside the new range, so the scope starts again at its minimum.
  myScopes.back().myValue = theMin;
}

void Message_ProgressIndicator::SetStep(const Standard_Real theStep)
{
  myScopes.back().myScale.SetStep(theStep);
}

void Message_ProgressIndicator::SetInfinite(const Standard_Boolean theInfinite)
{
  myScopes.back().myScale.SetInfinite(theInfinite);
}

void Message_ProgressIndicator::SetScale(const Standard_Real    theMin,
                                         const Standard_Real    theMax,
                                         const Standard_Real    theStep,
                                         const Standard_Boolean theInfinite)
{
  myScopes.back().myScale.SetScale(theMin, theMax, theStep, theInfinite);
  myScopes.back().myValue = theMin;
}

void Message_ProgressIndicator::SetScale(const TCollection_AsciiString& theName,
                                         const Standard_Real            theMin,
                                         const Standard_Real            theMax,
                                         const Standard_Real            theStep,
                                         const Standard_Boolean         theInfinite)
{
  SetName(theName);
  SetScale(theMin, theMax, theStep, theInfinite);
}

void Message_ProgressIndicator::GetScale(Standard_Real&    theMin,
                                         Standard_Real&    theMax,
                                         Standard_Real&    theStep,
                                         Standard_Boolean& theInfinite) const
{
  const Message_ProgressScale& aScale = myScopes.back().myScale;
  theMin                              = aScale.GetMin();
  theMax                              = aScale.GetMax();
  theStep                             = aScale.GetStep();
  theInfinite                         = aScale.GetInfinite();
}

// Limits the value to the current scale: on 0 to 10, -3 becomes 0 and 12 becomes 10, while an
// infinite scale leaves 12 alone. If the maximum is not above the minimum, the result is the
// minimum.
void Message_ProgressIndicator::SetValue(const Standard_Real theValue)
{
  Scope&                       aScope = myScopes.back();
  const Message_ProgressScale& aScale = aScope.myScale;
  Standard_Real                aValue = theValue < aScale.GetMin() ? aScale.GetMin() : theValue;
  if (!aScale.GetInfinite() && aValue > aScale.GetMax())
    aValue = aScale.GetMax() > aScale.GetMin() ? aScale.GetMax() : aScale.GetMin();
  aScope.myValue = aValue;
}

// Opens a child over the next theSpan units of the current scope; a span of zero or less means one
// step. With a parent on 0 to 100 at 20, a span of 30 covers 20 to 50; at 90 it would be cut to 90
// to 100.
Standard_Boolean Message_ProgressIndicator::NewScope(const Standard_Real            theSpan,
                                                     const TCollection_AsciiString& theName)
{
  const Scope&  aParent = myScopes.back();
  const Standard_Real aSpan  = theSpan > 0.0 ? theSpan : aParent.myScale.GetStep();
  Standard_Real       anEnd  = aParent.myValue + aSpan;
  if (!aParent.myScale.GetInfinite() && anEnd > aParent.myScale.GetMax())
    anEnd = aParent.myScale.GetMax();
  // The end may fall before the value, for instance when the maximum does; the child then gets an
  // empty span instead of running backwards.
  if (anEnd < aParent.myValue)
    anEnd = aParent.myValue;

  Scope aChild;
  aChild.myScale.SetName(theName);
  // Both ends are converted to base positions by the parent's scale, so the child's span does not
  // depend on the nesting depth.
  aChild.myScale.SetSpan(aParent.myScale.LocalToBase(aParent.myValue),
                         aParent.myScale.LocalToBase(anEnd));
  aChild.myValue     = aChild.myScale.GetMin();
  // Kept in the parent's own units, ready for EndScope to assign.
  aChild.myParentEnd = anEnd;
  // May reallocate the stack and leave aParent dangling, so the parent must not be read after
  // this.
  myScopes.push_back(aChild);
  return Standard_True;
}

// Closes the current scope and puts the parent at the end reserved for it, however far the child
// had advanced. The root scope is never closed: the call then returns false and changes nothing.
Standard_Boolean Message_ProgressIndicator::EndScope()
{
  if (myScopes.size() < 2)
    return Standard_False;
  const Standard_Real anEnd = myScopes.back().myParentEnd;
  myScopes.pop_back();
  myScopes.back().myValue = anEnd;
  return Standard_True;
}

Standard_Boolean Message_ProgressIndicator::NextScope(const Standard_Real            theSpan,
                                                      const TCollection_AsciiString& theName)
{
  // The result is ignored: with only the root open, this simply opens a first child. After a scope
  // over 20 to 50, a span of 10 gives 50 to 60.
  EndScope();
  return NewScope(theSpan, theName);
}

const Message_ProgressScale& Message_ProgressIndicator::GetScope(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > GetNbScopes())
    Standard_OutOfRange::Raise("Message_ProgressIndicator::GetScope : no such scope");
  // Index 1 is the current scope and the highest index the root: with three scopes, 1 reads
  // element 2 and 3 reads element 0.
  return myScopes[myScopes.size() - static_cast<std::size_t>(theIndex)].myScale;
}

// Converts the current scope's value to the base scale, so positions can be compared across
// scopes.
Standard_Real Message_ProgressIndicator::GetPosition() const
{
  const Scope& aScope = myScopes.back();
  return aScope.myScale.LocalToBase(aScope.myValue);
}

Standard_Boolean Message_ProgressIndicator::UserBreak()
{
  return Standard_False;
}

// Ignores its argument, displays nothing and reports false.
Standard_Boolean Message_ProgressIndicator::Show(const Standard_Boolean)
{
  return Standard_False;
}
