/*
 * Guards the transition fields that have a meaning only for some transition types, and prints a
 * transition as text. The printing asks for the type first, because the guarded getters raise
 * Standard_DomainError when called for the wrong one.
 */
#include <IntRes2d_Transition.hxx>

#include <Standard_DomainError.hxx>
#include <Standard_Storable.hxx>

#include <ostream>

IMPLEMENT_STANDARD_STORABLE_TYPE(IntRes2d_Transition)

Standard_Boolean IntRes2d_Transition::IsTangent() const
{
  // SetValue with a position alone leaves the earlier tangent flag in place, so the flag must not
  // be read while the type is undecided.
  if (typetra == IntRes2d_Undecided)
    Standard_DomainError::Raise("");
  return tangent;
}

IntRes2d_Situation IntRes2d_Transition::Situation() const
{
  // Only the SetValue that takes a situation writes this field; for a crossing it would still hold
  // an older or default value.
  if (typetra != IntRes2d_Touch)
    Standard_DomainError::Raise("");
  return situat;
}

Standard_Boolean IntRes2d_Transition::IsOpposite() const
{
  if (typetra != IntRes2d_Touch)
    Standard_DomainError::Raise("");
  return oppos;
}

std::ostream& operator<<(std::ostream& theStream, const IntRes2d_Transition& theTrans)
{
  theStream << "   Position : ";
  switch (theTrans.PositionOnCurve())
  {
    case IntRes2d_Head:
      theStream << "Debut";
      break;
    case IntRes2d_Middle:
      theStream << "Milieu";
      break;
    default:
      theStream << "Fin";
      break;
  }
  theStream << "\n   Type de transition : ";
  const IntRes2d_TypeTrans aType = theTrans.TransitionType();
  // Must return here: the tangency line at the end calls IsTangent, which raises for an undecided
  // transition.
  if (aType == IntRes2d_Undecided)
  {
    theStream << "Indeterminee\n\n";
    return theStream;
  }
  if (aType == IntRes2d_In)
    theStream << "Entrante\n";
  else if (aType == IntRes2d_Out)
    theStream << "Sortante\n";
  else
  {
    // With the other three types ruled out, this is a touch, so Situation and IsOpposite below do
    // not raise.
    theStream << "Touch\n";
    theStream << "     Position par rapport a l'autre courbe : ";
    switch (theTrans.Situation())
    {
      case IntRes2d_Inside:
        theStream << "Interieure\n";
        break;
      case IntRes2d_Outside:
        theStream << "Exterieure\n";
        break;
      case IntRes2d_Undetermined:
        theStream << "Indeterminee\n";
        break;
    }
    theStream << "   Position matiere : " << (theTrans.IsOpposite() ? "Opposee" : "Idem") << "\n";
  }
  theStream << "   Cas de tangence : " << (theTrans.IsTangent() ? "Oui" : "Non") << "\n\n";
  return theStream;
}
