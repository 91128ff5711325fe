// A signature that characterises an entity by a text computed with its
// model; the context of MoniTool_SignText is that model.
#ifndef Interface_SignType_HeaderFile
#define Interface_SignType_HeaderFile

#include <Interface_InterfaceModel.hxx>
#include <MoniTool_SignText.hxx>

DEFINE_STANDARD_HANDLE(Interface_SignType, MoniTool_SignText)

class Interface_SignType : public MoniTool_SignText
{
public:
  // Value of theEnt with the model given as context (a null model when the
  // context is not a model).
  Standard_EXPORT TCollection_AsciiString Text(const Handle(Standard_Transient)& theEnt,
                                               const Handle(Standard_Transient)& theContext) const override;

  // The text of theEnt in theModel.
  Standard_EXPORT virtual Standard_CString Value(const Handle(Standard_Transient)&       theEnt,
                                                 const Handle(Interface_InterfaceModel)& theModel) const = 0;

  DEFINE_STANDARD_RTTI(Interface_SignType)
};

#endif
