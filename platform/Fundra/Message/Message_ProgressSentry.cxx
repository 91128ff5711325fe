/*
 * Drives an optional indicator through one loop; myActive is true only from construction with a
 * non-null handle until Relieve, and guards each later use of the indicator.
 */
#include <Message_ProgressSentry.hxx>

Message_ProgressSentry::Message_ProgressSentry(const Handle(Message_ProgressIndicator)& theProgress,
                                               const Standard_CString                   theName,
                                               const Standard_Real                      theMin,
                                               const Standard_Real                      theMax,
                                               const Standard_Real                      theStep,
                                               const Standard_Boolean                   theInfinite,
                                               const Standard_Real theNewScopeSpan)
    : myProgress(theProgress)
{
  if (myProgress.IsNull())
    return;
  myActive = Standard_True;
  // Must precede SetScale, so the loop's scale lands on the new scope and leaves the caller's
  // intact.
  if (theNewScopeSpan > 0.0)
    myOwnScope = myProgress->NewScope(theNewScopeSpan);
  myProgress->SetScale(TCollection_AsciiString(theName), theMin, theMax, theStep, theInfinite);
  myProgress->Show(Standard_False);
}

Standard_Boolean Message_ProgressSentry::More() const
{
  return !myActive || !myProgress->UserBreak();
}

void Message_ProgressSentry::Next()
{
  if (!myActive)
    return;
  // Uses the innermost scope's step, so scopes opened in the loop body must be closed first.
  myProgress->Increment();
  myProgress->Show(Standard_False);
}

void Message_ProgressSentry::Show()
{
  if (myActive)
    myProgress->Show(Standard_False);
}

void Message_ProgressSentry::Relieve()
{
  if (!myActive)
    return;
  // EndScope closes whichever scope is innermost, so nested sentries must be relieved in reverse
  // order.
  if (myOwnScope)
    myProgress->EndScope();
  // Makes the destructor's repeated call harmless after an explicit Relieve.
  myActive   = Standard_False;
  myOwnScope = Standard_False;
}
