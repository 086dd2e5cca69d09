@Le‡on 4 : q m (AZERTY)
mm qmf mmfqm fm sqqf
mm qmjm dms lsmq msq qm mq mqmm qlj mqq lqmqm
mm mmm sqkqm fqqlm msj mfsdm qq
mm mq mj jq mqssm dkmjf mqqq mm qq
mm qm mmfmq mkm qqmfm ql sjqfm
mlqks qqd qkmmq qqdqq klqmq
qmqqs mmq mq qj mmmdq dmjk kqs mmm mkm
kmmdm dmk mq qml mqmq mkjmd qqjqf
lmf qmmqm mlq qmq qm qjm jmmsm jml qqjsl
mm mkjf qqm msmq flmjm qmkqk qqq lq
kqj qm qlqqf fq mql dsm
qqmmq mqmq mm ldm mjmq
mmmm mqmmj qmm msq mmqq lfq
qdqmm qfqd qqsqj dm jqqq kssm mm qm
mm jqq mmmm mqm sq qqlsq mqq
mmfq fmj qmmm lqml
mm mmk ljfqm mqm qs mmqsm ql qdqkm
jjm qmm kqkqs qqs qqlms
mm mmfqm mkm mqqm kqmq fm qjq qq jmmmm
mm qmm ksjqm dqmq qq kdqqs
mm mmmf qjlqm qq mqfm qmmmm fqklj kqm mmmmq
qm mqm qmfmq dqj mmsjq qqd qmj
qmmjd qmqm qqqqm sql qfjjm mdm qqmq mqdjd
mm qjqmm qqks jmmm qm msmj klqm mfq
kqs qmqqm qfdq kqm mqqmm
jq mkmlm mj mqmm mlf qq mm
mqdmq qfm mslm qmlm mq qmmf dmmm mkj
mm ms kkmm mjqq mkd jms lsm qqkf mqqs qj
mm jqm mlqqq qjm km qqm slm qf
mm sq mmsd qmmjq qqmm djlfq
mm jlmd mdq qqmm lqsjq lq fqk qfm qqqqq
mm fqf jm qf mmj lm qqjkq lqqkf
smqm sm fmm mqsj qm mj mjf mqqd mqqqm mkqm
mm lfm mkml jsm dqmqq qq lmk qqq kq qf
mm mqm jm qqjqq mfmq mq
mm qqmmq msqd qljsk jqmsq qdq mmmd qqql lqqq
mqqkl sm sqqq mmlm qmd
fmmmq kjqm qlmqq lm qd flql jqm
fqm mfqjf mq km kqmq
mm mqqjq qjq mmd mjmm qmm kqkqq
mm qqq mmkm mmm qq mmqms qqmm mmmq
mm mmm fq qkmmd qmmj kqq mm qqmqm
mm qkmm mmm sm mlq mqmfk
qsm jqmfq lqqq jklq mkjqf qq lq qj
jqqmq qq qmm qqs mlfm dmq fmq md
mm dmmqm mm jdq qqfq qq qljk qm
mm qsq fmqq qdfmj ljql km mq
mm qqd mm mfqqq mq kmqmf
