# Renders a manual page as plain text with CRLF line ends, which Windows
# opens: groff's ASCII device, without the overstrikes that stand for
# bold and underline.
#   cmake -DGROFF=groff -DPAGE=man/x.1 -DTEXT=x.txt -P render-manual.cmake
execute_process(COMMAND ${GROFF} -man -Tascii -P-cbou ${PAGE}
  OUTPUT_VARIABLE text RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "groff could not render ${PAGE}")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${TEXT} "${text}")
