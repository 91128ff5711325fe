// The tool container of the IGES read: its boundary tools sew the pieces of
// each contour (IGESControl_IGESBoundary).
#ifndef IGESControl_ToolContainer_HeaderFile
#define IGESControl_ToolContainer_HeaderFile

#include <IGESToBRep_ToolContainer.hxx>

DEFINE_STANDARD_HANDLE(IGESControl_ToolContainer, IGESToBRep_ToolContainer)

class IGESControl_ToolContainer : public IGESToBRep_ToolContainer
{
public:
  IGESControl_ToolContainer() = default;

  // A new sewing boundary tool at each call.
  Standard_EXPORT Handle(IGESToBRep_IGESBoundary) IGESBoundary() const override;

  DEFINE_STANDARD_RTTI(IGESControl_ToolContainer)
};

#endif
