// The base of the IGES file modifiers: they work on the file writer, which
// already holds the model and has not sent it yet.  The work library calls
// Perform for each of them, in the order of the write context, before it
// sends the model: settings put on the writer apply to every real parameter
// of the entities, start lines sent come before the model's own.
#ifndef IGESSelect_FileModifier_HeaderFile
#define IGESSelect_FileModifier_HeaderFile

#include <IFSelect_ContextWrite.hxx>
#include <IFSelect_GeneralModifier.hxx>
#include <IGESData_IGESWriter.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_FileModifier, IFSelect_GeneralModifier)

class IGESSelect_FileModifier : public IFSelect_GeneralModifier
{
public:
  Standard_EXPORT virtual void Perform(IFSelect_ContextWrite& theCtx, IGESData_IGESWriter& theWriter) const = 0;

  DEFINE_STANDARD_RTTI(IGESSelect_FileModifier)

protected:
  IGESSelect_FileModifier() : IFSelect_GeneralModifier(Standard_False) {}
};

#endif
