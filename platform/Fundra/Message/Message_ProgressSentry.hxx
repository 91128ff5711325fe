// Reports the progress of one loop to an indicator, which may be null.
//
// The sentry sets the scale of the loop (name, range, step, finite or not)
// on the indicator's current scope, or, when theNewScopeSpan is positive, on
// a new scope covering that span of the current one.  The loop asks More()
// before each turn and calls Next() after it; Relieve() ends the sentry (the
// destructor does it when it was not done), closing the scope it opened.
//
//   Message_ProgressSentry aSentry(theProgress, "Faces", 0, aNbFaces, 1);
//   for (int i = 1; i <= aNbFaces && aSentry.More(); ++i, aSentry.Next())
//     ...
#ifndef Message_ProgressSentry_HeaderFile
#define Message_ProgressSentry_HeaderFile

#include <Message_ProgressIndicator.hxx>

class Message_ProgressSentry
{
public:
  DEFINE_STANDARD_ALLOC

  // theName may be null (no name).
  Standard_EXPORT Message_ProgressSentry(const Handle(Message_ProgressIndicator)& theProgress,
                                         const Standard_CString                   theName,
                                         const Standard_Real                      theMin,
                                         const Standard_Real                      theMax,
                                         const Standard_Real                      theStep,
                                         const Standard_Boolean theInfinite     = Standard_False,
                                         const Standard_Real    theNewScopeSpan = 0.0);

  ~Message_ProgressSentry() { Relieve(); }

  Message_ProgressSentry(const Message_ProgressSentry&)            = delete;
  Message_ProgressSentry& operator=(const Message_ProgressSentry&) = delete;

  // False when the indicator reports a user break; always true without an
  // indicator or once the sentry is relieved.
  Standard_EXPORT Standard_Boolean More() const;

  // Advances the indicator by one step of the loop.
  Standard_EXPORT void Next();

  // Asks the indicator to update its display.
  Standard_EXPORT void Show();

  // Ends the sentry; later calls of Next and Show do nothing.
  Standard_EXPORT void Relieve();

private:
  Handle(Message_ProgressIndicator) myProgress;
  Standard_Boolean                  myActive   = Standard_False;
  Standard_Boolean                  myOwnScope = Standard_False;
};

#endif
